# Writes the symbols the window's library LIBRARY leaves undefined to OUTPUT as a dynamic list,
# for the program to export (cmake -DNM=... -DLIBRARY=... -DOUTPUT=... -P windowimports.cmake).
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} could not list the symbols of ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(text "{\n")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ @]+" symbol "${line}")
    if(symbol)
        string(APPEND text "    \"${symbol}\";\n")
    endif()
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUTPUT} "${text}")
