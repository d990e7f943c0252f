# Warnings for the project's own targets (third-party headers are SYSTEM includes).
function(pl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # The test build (scripts/test.sh, which CI runs) turns every warning into an error, so
  # a warning cannot land; a player's build with another compiler is not stopped by one.
  if(PL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports false -Wrestrict hits inside <string> when optimising (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # With full optimisation GCC 12 also reports false -Wmaybe-uninitialized hits in
    # std::variant moves (the runtime's value type). The test build (-O1) keeps the check.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
  endif()
endfunction()
