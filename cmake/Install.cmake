# The game finds its assets beside its own file, so the two share a folder and the command is a link into it.
install(TARGETS switchyard RUNTIME DESTINATION lib/switchyard)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION lib/switchyard)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/link)
file(CREATE_LINK ../lib/switchyard/switchyard ${CMAKE_BINARY_DIR}/link/switchyard SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/link/ DESTINATION bin)
install(FILES packaging/switchyard.desktop DESTINATION share/applications)
install(FILES packaging/switchyard.svg DESTINATION share/icons/hicolor/scalable/apps)
