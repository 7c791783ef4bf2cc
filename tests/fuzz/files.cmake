# Readers of the picture files: bitmap, icon, JPEG, and the metafiles played with Qt.
grabwell_add_fuzz(bmp)
grabwell_add_fuzz(ico)
grabwell_add_fuzz(jpeg)
if(GRABWELL_GUI)
  grabwell_add_fuzz(emf LIBS grabwell_qtdraw)
  grabwell_add_fuzz(wmf LIBS grabwell_qtdraw)
endif()
