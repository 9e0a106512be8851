# Fails when a source file of the core includes a toolkit or Win32 header.
file(GLOB_RECURSE sources ${DIR}/*.h ${DIR}/*.cpp)
foreach(f ${sources})
  file(STRINGS ${f} hits REGEX "#include *<(Q[A-Za-z]*|windows\\.h)")
  if(hits)
    message(FATAL_ERROR "${f} includes a toolkit header: ${hits}")
  endif()
endforeach()
