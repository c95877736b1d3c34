-- The items of the organisation records dialog, as the stand-in host reads
-- layouts: one line each, fields separated by tabs
-- (standin/engine/dialogs/DialogLayoutFile.h).
item	5	ListBrowser	40	12
item	4	ListBrowser	40	12
item	6	ImageButton	0	0	Norvaskel/Images/Dialog/Add.png
item	7	ImageButton	0	0	Norvaskel/Images/Dialog/Remove.png
item	8	ImageButton	0	0	Norvaskel/Images/Dialog/Add.png
item	9	ImageButton	0	0	Norvaskel/Images/Dialog/Remove.png
