# The one-way layers, enforced by the build rather than by habit. Sources
# include each other as "folder/file.h", and a target sees a folder only when
# it is the target's own or belongs to a library it links to, directly or
# through that library's links:
# - each folder gets a place of its own in the build tree that shows the
#   compiler nothing but that folder (layers/own/<folder>/<folder>/ links to
#   each of its files); a library passes it on to what links to it, an executable keeps it;
# - any other "folder/file.h" of the tree finds a stand-in there instead
#   (layers/unlinked/<folder>/<file>) whose #error says which library to link:
#     In file included from .../rules/field_rules.cpp:4:
#     .../layers/unlinked/memdialog/memory_dialog.h:1:2: error: #error "memdialog/memory_dialog.h is in
#     the library memdialog, which this target does not link to"
#
# coredialogs_enforce_layers(), called once every folder is added, does this
# for every library and executable in the tree, so a new folder needs nothing
# but its add_library() and the target_link_libraries() of what it uses.
get_filename_component(COREDIALOGS_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

function(coredialogs_enforce_layers)
  set(layers ${CMAKE_BINARY_DIR}/layers)
  file(REMOVE_RECURSE ${layers})
  _coredialogs_targets_in(${CMAKE_SOURCE_DIR} targets)
  set(folders "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$|^EXECUTABLE$")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${COREDIALOGS_SOURCE_ROOT} ${source_dir})
    if(folder STREQUAL "" OR folder MATCHES "^\\.\\./")
      message(FATAL_ERROR "${target}: a target belongs in a folder of its own below ${COREDIALOGS_SOURCE_ROOT}")
    endif()
    string(REPLACE "/" "." key ${folder})
    if(NOT folder IN_LIST folders)
      _coredialogs_show_folder(${layers}/own/${key} ${folder})
    endif()

    if(type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${target} INTERFACE ${layers}/own/${key})
    elseif(type STREQUAL "EXECUTABLE")
      target_include_directories(${target} PRIVATE ${layers}/own/${key})
    else()
      target_include_directories(${target} PUBLIC ${layers}/own/${key})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE "SHELL:-idirafter ${layers}/unlinked")
    endif()

    list(APPEND folders ${folder})
    if(type MATCHES "_LIBRARY$")
      list(APPEND libraries_${key} ${target})
    endif()
  endforeach()

  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "." key ${folder})
    _coredialogs_write_stand_ins(${layers}/unlinked ${folder} "${libraries_${key}}")
  endforeach()
endfunction()

# Every target defined in DIR and the folders added below it.
function(_coredialogs_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _coredialogs_targets_in(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# PLACE/FOLDER/FILE: a link to each file of the source folder, so that PLACE
# shows that folder alone, without the folders below it.
function(_coredialogs_show_folder place folder)
  file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${COREDIALOGS_SOURCE_ROOT}/${folder}
       ${COREDIALOGS_SOURCE_ROOT}/${folder}/*)
  file(MAKE_DIRECTORY ${place}/${folder})
  foreach(file IN LISTS files)
    file(CREATE_LINK ${COREDIALOGS_SOURCE_ROOT}/${folder}/${file} ${place}/${folder}/${file} SYMBOLIC)
  endforeach()
endfunction()

# A stand-in under PLACE for each header of FOLDER, naming the library among
# LIBRARIES that compiles the header's .cpp (or all of them).
function(_coredialogs_write_stand_ins place folder libraries)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${COREDIALOGS_SOURCE_ROOT}/${folder}
       ${COREDIALOGS_SOURCE_ROOT}/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME_WE)
    set(owners "")
    foreach(library IN LISTS libraries)
      get_target_property(sources ${library} SOURCES)
      list(TRANSFORM sources REPLACE ".*/" "")
      if("${name}.cpp" IN_LIST sources)
        list(APPEND owners ${library})
      endif()
    endforeach()
    if(NOT owners)
      set(owners ${libraries})
    endif()
    list(LENGTH owners count)
    if(count EQUAL 0)
      set(where "is in ${folder}, which no library offers: only the targets of ${folder} may include it")
    elseif(count EQUAL 1)
      set(where "is in the library ${owners}, which this target does not link to")
    else()
      list(JOIN owners " or " owners)
      set(where "is in the libraries ${owners}, none of which this target links to")
    endif()
    file(WRITE ${place}/${folder}/${header} "#error \"${folder}/${header} ${where}\"\n")
  endforeach()
endfunction()
