# Warnings for the project's own targets (third-party headers are SYSTEM includes).
function(pl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
