// The floor under list_demo: the same 13 writes of the same 264 bytes, each
// one raw system call, and nothing else. Statically linked, so what it costs
// is the cost of starting, writing and ending a process at all.
#include <unistd.h>

#include <string_view>

namespace {

constexpr std::string_view writes[] = {
    "A linked list with two nodes will be created, and then a third node "
    "will be inserted at the end",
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
