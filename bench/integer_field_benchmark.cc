// Building an integer field against what the standard library offers for
// the same job: std::to_chars followed by the padding, and snprintf("%*d").
// Every case cycles through four values so that no branch is learnt from a
// single one. Before timing, each rival is checked to build the same field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "textout/integer_field.h"

namespace listdemo {
namespace {

struct field_case {
  const char* name;
  int width;
  int base;
  std::array<std::int32_t, 4> items;
};

constexpr std::array<std::int32_t, 4> small_items = {37, 27, 4, -5};
constexpr std::array<std::int32_t, 4> extreme_items = {INT32_MIN, INT32_MAX,
                                                       -1000000000, 999999999};

const field_case field_cases[] = {
    {"width11/base10/small", 11, 10, small_items},
    {"width11/base10/extreme", 11, 10, extreme_items},
    {"width0/base10/small", 0, 10, small_items},
    {"width0/base10/extreme", 0, 10, extreme_items},
    {"width11/base16/small", 11, 16, small_items},
    {"width11/base16/extreme", 11, 16, extreme_items},
    {"width0/base16/small", 0, 16, small_items},
    {"width0/base16/extreme", 0, 16, extreme_items},
};

// The text by std::to_chars into a scratch buffer, then the blanks and the
// text copied into the field. Other bases get the same base#digits# marks,
// with to_chars's lower-case digits.
std::string_view to_chars_field(field_buffer& buffer, std::int32_t item,
                                int width, int base) {
  // Room for a sign, the base, two marks and 32 binary digits; each
  // to_chars leaves a place for the mark after it.
  char text[40];
  char* const text_end = text + sizeof text - 1;
  char* at = text;
  if (base == 10) {
    at = std::to_chars(at, text_end, item).ptr;
  } else {
    const std::uint32_t magnitude = item < 0
                                        ? 0U - static_cast<std::uint32_t>(item)
                                        : static_cast<std::uint32_t>(item);
    if (item < 0) *at++ = '-';
    at = std::to_chars(at, text_end, base).ptr;
    *at++ = '#';
    at = std::to_chars(at, text_end, magnitude, base).ptr;
    *at++ = '#';
  }
  const auto length = static_cast<std::size_t>(at - text);
  const std::size_t blanks = length < static_cast<std::size_t>(width)
                                 ? static_cast<std::size_t>(width) - length
                                 : 0;
  std::memset(buffer.data(), ' ', blanks);
  std::memcpy(buffer.data() + blanks, text, length);
  return {buffer.data(), blanks + length};
}

// The C library's way, decimal only.
std::string_view snprintf_field(field_buffer& buffer, std::int32_t item,
                                int width, int /*base*/) {
  const int length =
      std::snprintf(buffer.data(), buffer.size(), "%*d", width, item);
  return {buffer.data(), static_cast<std::size_t>(length)};
}

using field_builder = std::string_view (*)(field_buffer&, std::int32_t, int,
                                           int);

struct rival {
  const char* name;
  field_builder build;
  bool decimal_only;
};

const rival rivals[] = {
    {"build_integer_field", build_integer_field, false},
    {"to_chars_padded", to_chars_field, false},
    {"snprintf", snprintf_field, true},
};

void time_field(benchmark::State& state, field_builder build,
                const field_case& c) {
  field_buffer buffer;
  // Hidden from the optimiser, as a caller's arguments would be.
  int width = c.width;
  int base = c.base;
  std::array<std::int32_t, 4> items = c.items;
  benchmark::DoNotOptimize(width);
  benchmark::DoNotOptimize(base);
  benchmark::DoNotOptimize(items);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string_view field =
        build(buffer, items[next++ % items.size()], width, base);
    benchmark::DoNotOptimize(field.data());
    benchmark::DoNotOptimize(field.size());
    benchmark::ClobberMemory();
  }
}

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  for (char& ch : lowered) {
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return lowered;
}

// A rival that builds a different field would be timed doing other work.
bool rivals_agree() {
  bool agree = true;
  for (const field_case& c : field_cases) {
    for (std::int32_t item : c.items) {
      field_buffer expected_buffer;
      const std::string expected = lower_case(
          build_integer_field(expected_buffer, item, c.width, c.base));
      for (const rival& r : rivals) {
        if (r.decimal_only && c.base != 10) continue;
        field_buffer buffer;
        const std::string field =
            lower_case(r.build(buffer, item, c.width, c.base));
        if (field != expected) {
          std::fprintf(stderr, "%s builds \"%s\" for %d in %s, not \"%s\"\n",
                       r.name, field.c_str(), item, c.name, expected.c_str());
          agree = false;
        }
      }
    }
  }
  return agree;
}

}  // namespace
}  // namespace listdemo

int main(int argc, char** argv) {
  using namespace listdemo;
  if (!rivals_agree()) return 1;
  for (const field_case& c : field_cases) {
    for (const rival& r : rivals) {
      if (r.decimal_only && c.base != 10) continue;
      benchmark::RegisterBenchmark(
          (std::string(c.name) + "/" + r.name).c_str(),
          [build = r.build, &c](benchmark::State& state) {
            time_field(state, build, c);
          });
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
