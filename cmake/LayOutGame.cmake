# Copies the shipped pictures and sounds beside the game, and puts a fresh
# progress file for each of the seven figures there unless one exists: a
# child's progress is never overwritten by a build.
file(MAKE_DIRECTORY ${TO})
file(GLOB shipped RELATIVE ${FROM} ${FROM}/*)
foreach(f IN LISTS shipped)
  if(NOT IS_DIRECTORY ${FROM}/${f})
    file(COPY_FILE ${FROM}/${f} ${TO}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()
string(REPEAT "0\r\n" 13 fresh)
foreach(n RANGE 1 7)
  file(GLOB existing ${TO}/[mM]${n}.[dD][aA][tT])
  if(NOT existing)
    file(WRITE ${TO}/m${n}.dat "${fresh}")
  endif()
endforeach()
