// Keeps the folder building until its first class arrives.
