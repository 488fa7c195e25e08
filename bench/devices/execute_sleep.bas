EXECUTE_WAIT "sleep 2"
PRINT "done"
