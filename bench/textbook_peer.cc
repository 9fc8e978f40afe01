// The same demonstration as most people would write it: iostreams, new and
// delete, std::endl, the shared C++ library. The yardstick of a typical
// program; it writes the same 264 bytes.
#include <iomanip>
#include <iostream>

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
  std::cout << "A linked list with two nodes will be created, and then a "
               "third node will be inserted at the end"
            << std::endl;

  node* head = new node{37, nullptr};
  head->next = new node{27, nullptr};
  std::cout << " Here's the two element list ";
  print_list(head);

  head->next->next = new node{4, nullptr};
  std::cout << " Here's the list with the newest cell at the end of the list";
  print_list(head);

  std::cout << "The program has ended" << std::endl;

  while (head != nullptr) {
    node* next = head->next;
    delete head;
    head = next;
  }
  return 0;
}
