// Stands in for the bridge's service library: the plug-in only loads it.
