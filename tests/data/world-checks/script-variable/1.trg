#500
A quiet room~
2 b 100
~
* A random trigger has no actor.
wecho %actor.name% looks around.
~
#501
A greeting~
2 g 100
~
remote greeted %actor.id%
wecho %actor.greeted%
~
$~
