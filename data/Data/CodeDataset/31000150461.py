print("ali veli".title())
