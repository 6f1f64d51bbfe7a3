# GLYPHWISE_DATE (YYYY-MM-DD) and GLYPHWISE_CHANGELOG_DATE (RFC 2822, UTC):
# the date of the sources being built, which the manual pages, the Debian
# changelog and the software-centre release carry. It is SOURCE_DATE_EPOCH
# when that is set, as reproducible builds set it; else the date of the last
# commit, so that the same sources make the same files byte for byte and the
# date says how old what they describe is; else, for sources without their
# history, the time of configuring.
set(glyphwise_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(glyphwise_epoch STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE glyphwise_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit configures again, to take its date.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE glyphwise_head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(glyphwise_head_log AND EXISTS "${glyphwise_head_log}")
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${glyphwise_head_log}")
    endif()
  endif()
endif()
if(NOT glyphwise_epoch MATCHES "^[0-9]+$")
  string(TIMESTAMP glyphwise_epoch "%s" UTC)
endif()
# string(TIMESTAMP) formats the time SOURCE_DATE_EPOCH names, when set.
set(glyphwise_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${glyphwise_epoch}")
string(TIMESTAMP GLYPHWISE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP GLYPHWISE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(glyphwise_saved_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${glyphwise_saved_epoch}")
endif()
