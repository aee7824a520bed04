# Turns the program's --help into a man page, so the two never disagree.
# In: PROGRAM, OUTPUT, VERSION.
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${failed}")
endif()
function(roff_escape var text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(options "")
foreach(line IN LISTS lines)
  # "  --name VALUE   what it does": the option (and its value) in bold, the text indented below it.
  if(line MATCHES "^  (--[a-z-]+)( [A-Z]+)? +(.*)$")
    roff_escape(flag "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    roff_escape(what "${CMAKE_MATCH_3}")
    string(STRIP "${value}" value)
    if(NOT value STREQUAL "")  # "N" alone would read as false
      string(APPEND options ".TP\n.BI \"${flag} \" ${value}\n${what}\n")
    else()
      string(APPEND options ".TP\n.B ${flag}\n${what}\n")
    endif()
  endif()
endforeach()
file(WRITE "${OUTPUT}" ".TH LINKMOJI 6 \"\" \"linkmoji ${VERSION}\" \"Games\"
.SH NAME
linkmoji \\- link the emoji that belong together
.SH SYNOPSIS
.B linkmoji
[\\fIoptions\\fR]
.SH DESCRIPTION
Linkmoji is a casual puzzle game: draw a line from each emoji on the left to the one on the right
that belongs with it. It opens a portrait window played with the mouse or a touch screen; with
\\fB\\-\\-headless\\fR it runs without one, on a virtual clock, for replays and screenshots.
.SH OPTIONS
${options}.SH FILES
.TP
.I $XDG_DATA_HOME/linkmoji/prefs.sqlite
the saved game (\\fI~/.local/share/linkmoji\\fR when XDG_DATA_HOME is not set); every change is
written at once, so closing the game at any time loses nothing.
.TP
.I share/linkmoji/
the game's content, found beside the installed program.
")
