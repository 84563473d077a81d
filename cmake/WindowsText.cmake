# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Writes a UTF-8 text file as Windows users' Notepad reads it: Windows-1252
# with CR LF line ends. A missing file or a character Windows-1252 lacks stops
# the build with a message naming the file.
#   cmake -DSOURCE=in.txt -DTARGET=out.txt -P WindowsText.cmake
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "${SOURCE} is missing; the Windows zip needs it.")
endif()
find_program(ICONV iconv REQUIRED)

file(READ "${SOURCE}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${TARGET}.crlf" "${text}")

execute_process(COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 "${TARGET}.crlf"
  OUTPUT_FILE "${TARGET}"
  RESULT_VARIABLE result
  ERROR_VARIABLE error)
file(REMOVE "${TARGET}.crlf")
if(NOT result EQUAL 0)
  file(REMOVE "${TARGET}")
  message(FATAL_ERROR "${SOURCE} is not UTF-8 text that Windows-1252 can hold: ${error}")
endif()
