# coredialogs_compressed(TARGET FILE): builds FILE.gz as part of every build,
# compressed the way Debian installs documentation (best, no time stamp).
function(coredialogs_compressed target file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nc ${file} > ${file}.gz DEPENDS ${file} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
