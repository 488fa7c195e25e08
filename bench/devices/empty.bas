PRINT "done"
