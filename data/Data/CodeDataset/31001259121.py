print("Günaydın")  # yorum satırın sonunda da olabilir
