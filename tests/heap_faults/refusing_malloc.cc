// Linked into a test build of the program with -Wl,--wrap=malloc and
// -static, so that every heap request of the process, the C++ runtime's
// own included, passes here first.
//
// LISTDEMO_REFUSE_CELL=N refuses the Nth request for a cell-sized block;
// LISTDEMO_REFUSE_LATER=1 then refuses every request after it as well.
#include <cstddef>
#include <cstdlib>

#include "demo/cell.h"

namespace {

struct refusal_plan {
  long refused_cell = 0;  // 0: refuse nothing
  bool refuse_later = false;
};

refusal_plan read_plan() {
  refusal_plan plan;
  if (const char* cell = std::getenv("LISTDEMO_REFUSE_CELL")) {
    plan.refused_cell = std::strtol(cell, nullptr, 10);
  }
  if (const char* later = std::getenv("LISTDEMO_REFUSE_LATER")) {
    plan.refuse_later = *later == '1';
  }
  return plan;
}

long cell_requests = 0;
bool refusing_everything = false;

// The C library's start-up asks for blocks of its own before any
// constructor runs, as many as the environment makes it (a library path,
// for one), and on 32-bit targets some are a cell's size: only requests
// from the constructors on are counted.
bool counting = false;
// cppcheck-suppress unusedFunction ; the C library runs it at start-up
[[gnu::constructor]] void start_counting() { counting = true; }

#ifdef LISTDEMO_COVERAGE
// The coverage build writes its counters at exit, with heap of its own: the
// refusals end with the run, before the counters are written (see
// tests/coverage/keep_counters_at_exit.cc for the order).
void end_refusals() { refusing_everything = false; }
// cppcheck-suppress unusedFunction ; the C library runs it at start-up
[[gnu::constructor]] void end_refusals_at_exit() {
  static_cast<void>(std::atexit(end_refusals));
}
#endif

}  // namespace

// The names are the linker's: --wrap sends malloc here and the original to
// __real_malloc.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void* __real_malloc(std::size_t size);

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void* __wrap_malloc(std::size_t size) {
  static const refusal_plan plan = read_plan();
  if (refusing_everything) return nullptr;
  if (counting && size == sizeof(listdemo::cell) &&
      ++cell_requests == plan.refused_cell) {
    refusing_everything = plan.refuse_later;
    return nullptr;
  }
  return __real_malloc(size);
}
