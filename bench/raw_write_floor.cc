// The floor under list_demo: the same writes of the same bytes, each one raw
// system call, and nothing else. Statically linked, so what it costs is the
// cost of starting, writing and ending a process at all.
#include <unistd.h>

#include <string_view>

#include "demo/list_demo.h"

namespace {

constexpr std::string_view writes[] = {
    listdemo::announcement,
    "\n",
    listdemo::two_element_title,
    "         37",
    "         27",
    "\n",
    listdemo::three_element_title,
    "         37",
    "         27",
    "          4",
    "\n",
    listdemo::closing_sentence,
    "\n",
};

}  // namespace

int main() {
  for (std::string_view text : writes) {
    if (::write(STDOUT_FILENO, text.data(), text.size()) !=
        static_cast<ssize_t>(text.size())) {
      return 1;
    }
  }
  return 0;
}
