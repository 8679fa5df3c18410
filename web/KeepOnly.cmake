# Removes from DIR every file not named in KEEP (a list separated by commas):
# a face the page no longer brings, or one in an older format, leaves the
# site when the build stops writing it.
#   cmake -DDIR=... -DKEEP=a,b,c -P KeepOnly.cmake
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" keep "${KEEP}")
file(GLOB present RELATIVE ${DIR} ${DIR}/*)
foreach(name ${present})
  if(NOT name IN_LIST keep AND NOT IS_DIRECTORY ${DIR}/${name})
    message(STATUS "The site no longer holds fonts/${name}")
    file(REMOVE ${DIR}/${name})
  endif()
endforeach()
