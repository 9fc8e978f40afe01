// The same demonstration as most people would write it: iostreams, new and
// delete, std::endl, the shared C++ library. The yardstick of a typical
// program; it writes the same bytes.
#include <iomanip>
#include <iostream>

#include "demo/list_demo.h"

struct node {
  int value;
  node* next;
};

void print_list(const node* head) {
  for (const node* n = head; n != nullptr; n = n->next) {
    std::cout << std::setw(11) << n->value;
  }
  std::cout << std::endl;
}

int main() {
  std::cout << listdemo::announcement << std::endl;

  node* head = new node{37, nullptr};
  head->next = new node{27, nullptr};
  std::cout << listdemo::two_element_title;
  print_list(head);

  head->next->next = new node{4, nullptr};
  std::cout << listdemo::three_element_title;
  print_list(head);

  std::cout << listdemo::closing_sentence << std::endl;

  while (head != nullptr) {
    node* next = head->next;
    delete head;
    head = next;
  }
  return 0;
}
