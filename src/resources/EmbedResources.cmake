# zf_embed_resources(TARGET DIR): every resource text file below DIR (*.txt
# layouts and tables, *.pxt pixel art) becomes part of TARGET as a table of
# names and bytes (ResourceFiles.h), made again when a file changes.
function(zf_embed_resources target dir)
  set(dir ${CMAKE_SOURCE_DIR}/${dir})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.txt ${dir}/*.pxt)
  set(out ${CMAKE_BINARY_DIR}/generated/EmbeddedResources.cpp)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResourceFiles.cmake)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DRESOURCE_DIR=${dir} -DOUTPUT=${out} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding the resource files"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
