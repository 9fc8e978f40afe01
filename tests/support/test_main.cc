// The tests' main. In GoogleTest's brief mode, which CTest sets, a test
// program shows only what failed: each failed assertion where it stands,
// then the test it failed in. Run by hand, it reports as GoogleTest does.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class failures_only : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::printf("%s:%d: Failure\n%s\n",
                result.file_name() != nullptr ? result.file_name() : "?",
                result.line_number(), result.message());
  }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (test.result()->Failed()) {
      std::printf("[  FAILED  ] %s.%s\n", test.test_suite_name(), test.name());
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(brief)) {
    ::testing::TestEventListeners& listeners =
        ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new failures_only);
  }
  return RUN_ALL_TESTS();
}
