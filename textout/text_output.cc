// put, new_line, terminate_line and close, keeping each file's column.
#include "textout/text_output.h"

#include <cstdint>
#include <limits>

#include "errors/named_error.h"
#include "errors/place_of_check.h"
#include "textout/standard_files.h"

namespace listdemo {

namespace {
constexpr int line_feed = 10;
// The places the reports of a file that is not there name: a file to write
// to (put, new_line), and a file to end (terminate_line, close).
constexpr char no_file[] = "s-fileio:187";
constexpr char no_file_to_end[] = "s-fileio:163";
}  // namespace

void put(text_file* file, std::string_view text) {
  if (file == nullptr) raise(status_error, no_file);
  if (text.empty()) return;
  // The column counts to the end of its 32-bit range and no further: a text
  // that would carry it past is refused before a byte of it is written. The
  // room left is counted in 64 bits, so that it holds from any column a
  // record can carry: from 0 or below there is more room than 32 bits count.
  constexpr std::int64_t last_column = std::numeric_limits<std::int32_t>::max();
  const std::int64_t room = last_column - file->col;  // never below 0
  if (text.size() > static_cast<std::uint64_t>(room)) {
    static constexpr auto where = place_of_check("text_output", __LINE__);
    raise(constraint_error, where.data());
  }
  write_buf(file, text.data(), text.size());
  // At most last_column, checked above.
  file->col = static_cast<std::int32_t>(file->col +
                                        static_cast<std::int64_t>(text.size()));
}

void put(std::string_view text) { put(current_output, text); }

void new_line(text_file* file, std::int32_t spacing) {
  if (spacing < 1) raise(constraint_error, "a-textio:901 explicit raise");
  if (file == nullptr) raise(status_error, no_file);
  for (std::int32_t i = 0; i < spacing; ++i) putc(line_feed, file);
  file->col = 1;
}

void new_line(std::int32_t spacing) { new_line(current_output, spacing); }

void terminate_line(text_file* file) {
  if (file == nullptr) raise(status_error, no_file_to_end);
  if (file->mode == file_mode::in_file) return;
  if (file->col != 1) new_line(file, 1);
}

void close(text_file* file) {
  if (file == nullptr) raise(status_error, no_file_to_end);
  if (file == current_output) current_output = nullptr;
  terminate_line(file);
  remove_open_file(file);
}

void close_open_files() {
  for (text_file* file = open_files; file != nullptr;) {
    text_file* const next = file->next_open;  // close unlinks the file
    close(file);
    file = next;
  }
}

}  // namespace listdemo
