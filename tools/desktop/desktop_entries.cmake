# The desktop's menu entries (freedesktop .desktop files) for the launcher,
# the re-print tool and each settings tool the build makes: installed into
# applications/ of the installation folder, each starting its program there
# with the installation folder as its current folder; `scripts/zuv start`
# hands them to the desktop. Included once every program of the suite is
# defined.
set(zuv_desktop_entries
  "launcher|ZUV GYM|Your personal weight-training adviser"
  "lastsheets|ZUV Re-Output|Show, print and send the last direction's sheets again"
  "targetpicker|ZUV Muscle priority|Choose the muscle groups to train and their priority"
  "restdays|ZUV Ultra-Recovery|Set the least days each muscle group rests"
  "mealplanner|ZUV Nutrition|Set the nutrition limits, the meals a day and their hours"
  "liftstyles|ZUV Set-Method|Set the parameters of the set methods"
  "movelist|ZUV Exercise|Edit the exercise catalogue"
  "syncfolders|ZUV Palm's setting|Choose the handheld's folders")

foreach(entry IN LISTS zuv_desktop_entries)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 program)
  list(GET fields 1 name)
  list(GET fields 2 comment)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(CODE "
    get_filename_component(ZUV_FOLDER \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    # A folder name the entry's command line would have to escape gets no
    # entry rather than one that starts something else.
    if(ZUV_FOLDER MATCHES \"[\\\"\\\\\\\\`$%\\n]\")
      message(WARNING \"No menu entry for ${program}: the installation folder's name holds a character a menu entry cannot carry.\")
    else()
      set(ENTRY_PROGRAM \"${program}\")
      set(ENTRY_NAME \"${name}\")
      set(ENTRY_COMMENT \"${comment}\")
      configure_file(\"${CMAKE_CURRENT_LIST_DIR}/entry.desktop.in\"
        \"\${ZUV_FOLDER}/applications/zuv-${program}.desktop\" @ONLY)
    endif()")
endforeach()
