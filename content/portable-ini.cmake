# Writes the staged installation's orvanta.ini: the shipped settings, made a
# portable installation ([Install] Portable=1).
#   cmake -DIN=orvanta.ini -DOUT=<stage>/orvanta.ini -P portable-ini.cmake
file(READ "${IN}" text)
string(REGEX REPLACE "\nPortable=0" "\nPortable=1" portable "${text}")
if(portable STREQUAL text)
  message(FATAL_ERROR "${IN}: no [Install] Portable=0 line to make portable")
endif()
file(WRITE "${OUT}" "${portable}")
