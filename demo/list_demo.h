// The demonstration: builds a list of 37 and 27, prints it, appends 4 and
// prints it again.
#ifndef LISTDEMO_DEMO_LIST_DEMO_H
#define LISTDEMO_DEMO_LIST_DEMO_H

namespace listdemo {

// Writes the four lines of the demonstration to current_output, leaving the
// last one unfinished: closing the output ends it.
void list_demo();

}  // namespace listdemo

#endif  // LISTDEMO_DEMO_LIST_DEMO_H
