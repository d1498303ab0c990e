#500
An unclosed if~
2 g 100
~
* greets the players
if %actor.is_pc%
  wecho Hello.
~
$~
