# The widgets and dialogs of Qt that Vexora does not use, left out of the Qt it builds
# for Windows and for the browser (tools/qt/windows.sh, tools/qt/wasm.sh): the program has
# the MDI area, menus, labels, buttons, group boxes and message boxes, and message boxes
# and the MDI windows keep what they are made of. A platform that must keep some of
# them names them: unused_widgets_switches [FEATURE...] prints the switches less those.
unused_widgets=(
  colordialog filedialog fontdialog progressdialog inputdialog errormessage wizard
  calendarwidget datetimeedit keysequenceedit lcdnumber dial fontcombobox
  commandlinkbutton splashscreen columnview undoview datawidgetmapper treewidget
  tablewidget listwidget tableview treeview graphicsview dockwidget toolbox
  syntaxhighlighter textbrowser undocommand undostack undogroup pdf textodfwriter
  textmarkdownreader textmarkdownwriter movie systemtrayicon style_stylesheet
)
unused_widgets_switches() {
  local feature kept
  for feature in "${unused_widgets[@]}"; do
    for kept in "$@"; do [ "$feature" != "$kept" ] || continue 2; done
    echo "-DFEATURE_$feature=OFF"
  done
}
