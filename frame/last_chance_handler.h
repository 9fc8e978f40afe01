// The end of a run that an error cut short.
#ifndef LISTDEMO_FRAME_LAST_CHANCE_HANDLER_H
#define LISTDEMO_FRAME_LAST_CHANCE_HANDLER_H

#include "errors/named_error.h"

namespace listdemo {

// Shuts down, reports `error` on standard error and ends the process with
// status 1. If the shut-down itself fails, its program_error is reported
// instead, by a second call. It lets nothing out: the process ends in it.
[[noreturn]] void last_chance_handler(const error_occurrence& error) noexcept;

}  // namespace listdemo

#endif  // LISTDEMO_FRAME_LAST_CHANCE_HANDLER_H
