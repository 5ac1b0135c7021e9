add_library(kad_flags INTERFACE)
target_compile_options(kad_flags INTERFACE -Wall -Wextra -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(kad_flags INTERFACE -Wshadow=local)
  # GCC 12 reports impossible overlaps inside libstdc++'s string code once
  # inlining at -O2 (GCC bug 105329); the warning says nothing about ours.
  target_compile_options(kad_flags INTERFACE -Wno-restrict)
endif()
if(KAD_WERROR)
  target_compile_options(kad_flags INTERFACE -Werror)
endif()

if(KAD_FUZZ)
  # Everything linked into a fuzz target carries coverage and the sanitizers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
elseif(KAD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
