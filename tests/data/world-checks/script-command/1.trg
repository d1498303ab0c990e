#500
A smiling sword~
1 g 100
~
oecho The sword glows.
smile
~
$~
