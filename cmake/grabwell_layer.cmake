# grabwell_layer(TARGET FOLDER): TARGET offers the headers of src/FOLDER (that folder only, not its
# sub-folders) as "FOLDER/name.h" to itself and to every target that links it. Nothing else of src/
# is on any include path, so a target sees only its own folder and the layers below it that it
# links: an include that climbs a layer fails to build.
function(grabwell_layer target folder)
  string(REPLACE "/" "_" tag ${folder})
  set(root ${CMAKE_BINARY_DIR}/layers/${tag})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
