// Any item, any width 0..255, any base 2..16: the builder's field must be
// the oracle's, and must lie in the caller's buffer.
//
// An input is six bytes: the item (four bytes, little-endian), the width,
// and the base as 2 + byte % 15. Longer inputs are read as their first six.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/support/integer_field_oracle.h"
#include "textout/integer_field.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 6) return 0;
  const std::uint32_t bits =
      std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8U |
      std::uint32_t{data[2]} << 16U | std::uint32_t{data[3]} << 24U;
  std::int32_t item = 0;
  std::memcpy(&item, &bits, sizeof item);
  const int width = data[4];
  const int base = 2 + (data[5] % 15);

  listdemo::field_buffer buffer;
  const std::string_view field =
      listdemo::build_integer_field(buffer, item, width, base);
  const bool inside =
      field.data() >= buffer.data() &&
      field.data() + field.size() <= buffer.data() + buffer.size();
  const std::string expected =
      listdemo::testing::expected_integer_field(item, width, base);
  if (!inside || field != expected) {
    // Whether the message gets out or not, the abort is the finding.
    static_cast<void>(std::fprintf(
        stderr, "item %d width %d base %d: \"%.*s\", expected \"%s\"\n", item,
        width, base, static_cast<int>(field.size()), field.data(),
        expected.c_str()));
    std::abort();
  }
  return 0;
}
