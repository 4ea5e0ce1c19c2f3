# Lets whoever links <target> include the file or folder <path> as <name>, and nothing beside it: the
# include folder holds only a link.
function(publish_headers target path name)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${path} ${include_dir}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_dir})
endfunction()

# A layer is a library made of one folder. It publishes that folder alone, so an include of a layer
# that is not linked below does not compile.
#
#   add_layer(<target> <folder, as includes spell it> [FLAT] [USES <layers>...])
function(add_layer target folder)
  cmake_parse_arguments(layer "FLAT" "" "USES" ${ARGN})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME here)
  if(folder MATCHES "^${here}(/|$)")
    set(source_dir ${PROJECT_SOURCE_DIR}/${folder})
  else()
    set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  endif()

  if(layer_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
  endif()
  add_library(${target} STATIC ${sources})

  publish_headers(${target} ${source_dir} ${folder})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()

# Compiles every file below <folder> into <target>, where platform::resource finds it by its path.
function(embed_resources target folder)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  set(index 0)
  foreach(name IN LISTS names)
    # The hash makes the source change with the file, which the assembler alone would not notice.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${name})
    file(MD5 ${folder}/${name} hash)
    string(APPEND blobs "EMBED(resource${index}, \"${folder}/${name}\", \"${hash}\")\n")
    string(APPEND rows "      {\"${name}\", {resource${index}_begin, resource${index}_end}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.cpp.in embedded.cpp @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded.cpp)
endfunction()
