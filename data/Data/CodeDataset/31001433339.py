# Tırnak açılınca kapatılmalı
print("Merhaba")
