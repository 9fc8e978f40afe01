// The demonstration's fixed run: two cells, a listing, a third cell, a
// second listing, the closing sentence.
#include "demo/list_demo.h"

#include "demo/cell.h"
#include "textout/integer_field.h"
#include "textout/text_output.h"

namespace listdemo {

namespace {

// Every value as one field, in list order, all on the current line.
void put_listing(link head) {
  for (link cursor = head; cursor != nullptr; cursor = cursor->next) {
    put(cursor->value);
  }
}

}  // namespace

void list_demo() {
  link head = nullptr;
  link fresh = nullptr;

  put(announcement);
  new_line(1);

  fresh = create_cell();
  fresh->value = 37;
  head = fresh;

  fresh = create_cell();
  fresh->value = 27;
  head->next = fresh;

  put(two_element_title);
  put_listing(head);
  new_line(1);

  fresh = create_cell();
  fresh->value = 4;
  head->next->next = fresh;

  put(three_element_title);
  put_listing(head);
  new_line(1);

  put(closing_sentence);
}

}  // namespace listdemo
