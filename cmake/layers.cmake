# The program's layers, lowest first: a folder and a static library each,
# whose files include only from their own layer or those below it. Written
# once, for the build that adds them and for what reads them back.
set(LISTDEMO_LAYERS errors textout demo frame)
