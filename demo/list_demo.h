// The demonstration: builds a list of 37 and 27, prints it, appends 4 and
// prints it again.
#ifndef LISTDEMO_DEMO_LIST_DEMO_H
#define LISTDEMO_DEMO_LIST_DEMO_H

#include <string_view>

namespace listdemo {

// The sentences the demonstration writes, in order, each as one write; the
// bench's peers write them from here too, so that they write its bytes.
inline constexpr std::string_view announcement =
    "A linked list with two nodes will be created, and then a third node "
    "will be inserted at the end";
inline constexpr std::string_view two_element_title =
    " Here's the two element list ";
inline constexpr std::string_view three_element_title =
    " Here's the list with the newest cell at the end of the list";
inline constexpr std::string_view closing_sentence = "The program has ended";

// Writes the four lines of the demonstration to current_output, leaving the
// last one unfinished: closing the output ends it.
void list_demo();

}  // namespace listdemo

#endif  // LISTDEMO_DEMO_LIST_DEMO_H
