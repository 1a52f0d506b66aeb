//# allFunctionsCalledOnLoad
// (First in the file, V8's hint that every function here runs as the page starts:
// it compiles them while the script downloads, not one by one on first call.)
