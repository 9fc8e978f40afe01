// What the program is expected to write, each fact stated once for every
// test: the writes of a successful run, the reports of a failed one, and the
// helpers that turn them into what a test compares.
#ifndef LISTDEMO_TESTS_SUPPORT_EXPECTED_OUTPUT_H
#define LISTDEMO_TESTS_SUPPORT_EXPECTED_OUTPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace listdemo::testing {

// Bytes as they were handed over, one entry per write call.
using writes = std::vector<std::string>;

// Longer than a source line, so written in two pieces; named, so that the
// list below is one entry per write.
inline constexpr char demo_announcement[] =
    "A linked list with two nodes will be created, and then a third node "
    "will be inserted at the end";

// What a successful run hands standard output.
inline const writes demo_writes{
    demo_announcement,
    "\n",
    " Here's the two element list ",
    "         37",
    "         27",
    "\n",
    " Here's the list with the newest cell at the end of the list",
    "         37",
    "         27",
    "          4",
    "\n",
    "The program has ended",
    "\n",  // written at shut-down, when standard output is closed
};

// Places in that output, by the write that starts there.
inline constexpr std::size_t line_2_first_field = 3;  // the field of 37

// The messages the errors carry: the place of the check that failed.
inline constexpr char heap_exhausted_message[] = "heap exhausted";
inline constexpr char refused_text_message[] = "s-fileio:1083";
inline constexpr char refused_line_end_message[] = "a-textio:1194";
// put or new_line with no file to write to.
inline constexpr char no_file_message[] = "s-fileio:187";
// terminate_line or close with no file to end.
inline constexpr char no_file_to_end_message[] = "s-fileio:163";
inline constexpr char spacing_below_one_message[] =
    "a-textio:901 explicit raise";
// The checks of arguments the text output cannot honour name their unit and
// the line of the check; the line moves with the code, the unit does not.
inline constexpr char field_check_unit[] = "integer_field";
inline constexpr char column_check_unit[] = "text_output";
// The checks that keep open_files sound and the standard files prepared once.
inline constexpr char standard_files_check_unit[] = "standard_files";

// The reports on standard error, one per way a run can fail, each between
// two line ends.
inline const std::string storage_report =
    std::string("\nraised STORAGE_ERROR : ") + heap_exhausted_message + "\n";
inline const std::string device_report =  // a text refused
    std::string("\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : ") +
    refused_text_message + "\n";
inline const std::string line_end_device_report =  // a line end refused
    std::string("\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : ") +
    refused_line_end_message + "\n";
inline const std::string program_error_report =  // shut-down's line end
    std::string("\nraised PROGRAM_ERROR : ") + refused_line_end_message + "\n";

// All the bytes of `pieces`, in order.
inline std::string joined(const writes& pieces) {
  std::string all;
  for (const std::string& piece : pieces) all += piece;
  return all;
}

// The bytes of a successful run.
inline std::string demo_bytes() { return joined(demo_writes); }

// How many bytes the writes before `demo_writes[write]` hand over: the
// file-size limit that refuses from that write on.
inline std::size_t bytes_before(std::size_t write) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < write; ++i) bytes += demo_writes[i].size();
  return bytes;
}

// The column a file stands at once `pieces` are written to it from column
// 1: one past what follows the last line end.
inline std::int32_t column_after(const writes& pieces) {
  std::int32_t col = 1;
  for (const std::string& piece : pieces) {
    col = piece == "\n" ? 1 : col + static_cast<std::int32_t>(piece.size());
  }
  return col;
}

// The bytes of the first `count` lines of a successful run, each with its
// line end: what standard output holds when a run stops at the start of
// line `count` + 1.
inline std::string demo_lines(std::size_t count) {
  std::string lines;
  for (const std::string& piece : demo_writes) {
    if (count == 0) break;
    lines += piece;
    if (piece == "\n") --count;
  }
  return lines;
}

// `text` as the failure report hands it over: one single-character write
// per character.
inline writes one_write_per_character(const std::string& text) {
  writes characters;
  characters.reserve(text.size());
  for (const char c : text) characters.emplace_back(1, c);
  return characters;
}

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_EXPECTED_OUTPUT_H
