* The reading rooms' triggers
#3000
Librarian greets - 3000~
0 g  100
~
wait 1 sec
say Quiet, please, %actor.name%.

emote points at the sign.
~
#3001
Book speaks~
1 c 2
read~
%send% %actor% The book reads: "Shh."
~
$~
