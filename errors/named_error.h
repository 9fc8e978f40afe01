// The errors a run can raise. An error is raised as a C++ exception that
// carries only pointers to static text, so raising one never asks the heap
// for more than the runtime's exception header (which falls back on the
// runtime's emergency reserve when the heap is exhausted).
#ifndef LISTDEMO_ERRORS_NAMED_ERROR_H
#define LISTDEMO_ERRORS_NAMED_ERROR_H

#include <array>
#include <cstddef>

namespace listdemo {

// Joins string literals at compile time, so that every full name is a single
// static string derived from its parts.
template <std::size_t... Sizes>
consteval std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> join(
    const char (&... parts)[Sizes]) {
  std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> joined{};
  std::size_t at = 0;
  auto append = [&](const char* part, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i) joined[at++] = part[i];
  };
  (append(parts, Sizes), ...);
  return joined;
}

// The upper-cased name of this project's root namespace. The errors of
// input-output live in its IO_EXCEPTIONS unit, and their full names say so.
inline constexpr char root_name[] = "LISTDEMO";

inline constexpr auto device_error_name =
    join(root_name, ".IO_EXCEPTIONS.", "DEVICE_ERROR");
inline constexpr auto status_error_name =
    join(root_name, ".IO_EXCEPTIONS.", "STATUS_ERROR");

// The identity of an error: what a report prints.
class named_error {
 public:
  explicit constexpr named_error(const char* full_name)
      : full_name_(full_name) {}
  // An error is known by its address: there is one object per error.
  named_error(const named_error&) = delete;
  named_error& operator=(const named_error&) = delete;
  ~named_error() = default;

  constexpr const char* full_name() const { return full_name_; }

 private:
  const char* full_name_;
};

inline constexpr named_error storage_error{"STORAGE_ERROR"};
inline constexpr named_error program_error{"PROGRAM_ERROR"};
inline constexpr named_error constraint_error{"CONSTRAINT_ERROR"};
inline constexpr named_error device_error{device_error_name.data()};
inline constexpr named_error status_error{status_error_name.data()};

// One raised error: which one it is and its message, possibly empty. Both
// point at static text. Every error the program raises is one of these,
// and nothing in the C++ runtime throws on the way (a refused heap is
// malloc's null, not bad_alloc): a catch of error_occurrence always
// matches.
class error_occurrence {
 public:
  error_occurrence(const named_error& id, const char* message)
      : id_(&id), message_(message) {}

  const named_error& id() const { return *id_; }
  const char* message() const { return message_; }

 private:
  const named_error* id_;
  const char* message_;
};

// Raises `id` with `message` (static text). Does not return.
[[noreturn]] void raise(const named_error& id, const char* message);

}  // namespace listdemo

#endif  // LISTDEMO_ERRORS_NAMED_ERROR_H
