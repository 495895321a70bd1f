// The object that the test programs' precompiled Qt headers are made for.
