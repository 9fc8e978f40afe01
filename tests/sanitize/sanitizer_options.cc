// What every program of the sanitized build runs with, however it is
// started (a tree's tests, ctest alone, by hand); options in the
// environment still override these. A report ends its process with status
// 86, which no test expects, so that a report in a forked child fails its
// test even when the child's standard error is closed. The cells are never
// freed, by design: the list lives as long as the process. Every other
// leak is still reported.
extern "C" const char* __asan_default_options() {
  return "exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:"
         "check_initialization_order=1:strict_init_order=1";
}

extern "C" const char* __ubsan_default_options() {
  return "exitcode=86:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:listdemo::create_cell\n";
}
