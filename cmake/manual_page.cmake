# glyphwise_manual_page(TARGET): TARGET.1.gz from `TARGET --manpage` at build
# time, installed in section 1. The program writes its own page from the
# tables it parses its arguments with, so the page cannot fall behind them.
function(glyphwise_manual_page target)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${target} --manpage > ${page}
    COMMAND gzip -9nf ${page}
    DEPENDS ${target}
    COMMENT "Writing the manual page ${target}(1)"
    VERBATIM)
  add_custom_target(${target}-manual-page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
