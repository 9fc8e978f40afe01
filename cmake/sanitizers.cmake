# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# project, tests included (the sanitize preset). Nothing recovers: the first
# report ends the process, so no report can scroll past unnoticed.
option(LISTDEMO_SANITIZE
  "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(LISTDEMO_SANITIZE)
  if(LISTDEMO_STATIC_PIE)
    message(FATAL_ERROR
      "The sanitizers' runtimes cannot be linked statically: "
      "configure with -DLISTDEMO_STATIC_PIE=OFF")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
