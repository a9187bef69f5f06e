# The node that runs the browser build's test programs, as VELMORA_NODE: the program and its flags, a
# list to put first in a test's command.
#
# The programs are built with tail calls (-mtail-call). Node 20 and later take them as they are;
# Debian 12's node 18 validates them only with V8's --experimental-wasm-return_call. Whether this
# node needs the flag is asked of the node itself, with the smallest module holding a tail call:
# (func (return_call 0)).
# --no-experimental-fetch: emscripten's loader would fetch the .wasm over the network on a node with
# fetch; without it, the loader reads the file.

find_program(VELMORA_NODE_PROGRAM NAMES node nodejs REQUIRED)

set(tail_call_module
  "0x00,0x61,0x73,0x6d,0x01,0x00,0x00,0x00,0x01,0x04,0x01,0x60,0x00,0x00,0x03,0x02,0x01,0x00,0x0a,0x06,0x01,0x04,0x00,0x12,0x00,0x0b")
set(tail_call_check "process.exit(WebAssembly.validate(new Uint8Array([${tail_call_module}])) ? 0 : 1)")

set(VELMORA_NODE ${VELMORA_NODE_PROGRAM} --no-experimental-fetch)
execute_process(COMMAND ${VELMORA_NODE} -e "${tail_call_check}"
  RESULT_VARIABLE tail_calls OUTPUT_QUIET ERROR_QUIET)
if(NOT tail_calls EQUAL 0)
  list(APPEND VELMORA_NODE --experimental-wasm-return_call)
  execute_process(COMMAND ${VELMORA_NODE} -e "${tail_call_check}"
    RESULT_VARIABLE tail_calls OUTPUT_QUIET ERROR_QUIET)
  if(NOT tail_calls EQUAL 0)
    message(FATAL_ERROR "${VELMORA_NODE_PROGRAM} cannot run WebAssembly tail calls, even with "
      "--experimental-wasm-return_call: the browser build's tests need node 18 or later")
  endif()
endif()
message(STATUS "The browser build's test programs run under: ${VELMORA_NODE}")
