# Lays the program's data files and pictures beside the executable.
# Run with -DSRC=<repo>/resources -DDST=<build folder>.
file(COPY ${SRC}/program/ DESTINATION ${DST} PATTERN ".gitkeep" EXCLUDE)
# The pictures' SVG sources stay in the source tree.
file(COPY ${SRC}/pictures/ DESTINATION ${DST}/resources PATTERN "src" EXCLUDE PATTERN ".gitkeep" EXCLUDE)
