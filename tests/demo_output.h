// What a successful run hands standard output, one entry per write call.
#ifndef LISTDEMO_TESTS_DEMO_OUTPUT_H
#define LISTDEMO_TESTS_DEMO_OUTPUT_H

#include <string>
#include <vector>

namespace listdemo::testing {

// Longer than a source line, so written in two pieces; named, so that the
// list below is one entry per write.
inline constexpr char demo_announcement[] =
    "A linked list with two nodes will be created, and then a third node "
    "will be inserted at the end";

inline const std::vector<std::string> demo_writes{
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

inline std::string demo_bytes() {
  std::string all;
  for (const std::string& write : demo_writes) all += write;
  return all;
}

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_DEMO_OUTPUT_H
